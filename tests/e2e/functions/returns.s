				# b_global_decl (x, alignment = 4, size = 4)
.globl x
	.data
	.align	4
	.type	x, @object
	.size	x, 4
x:
	.zero	4
 #    2
				# b_func_prologue (to_double)
	.text
.global to_double
	.type	to_double, @function
to_double:
	pushl	%ebp
	movl	%esp, %ebp
				# b_push_const_int (1)
	movl	$1, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_convert (signed int -> double)
	fildl	(%esp)
	fstpl	(%esp)
				# b_encode_return (double)
	fldl	(%esp)
	leave
	ret
.LC0:
				# b_func_epilogue (to_double)
	leave
	ret
	.size	to_double, .-to_double
 #    3
				# b_func_prologue (to_int)
.global to_int
	.type	to_int, @function
to_int:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (double)
	movl	8(%ebp), %eax
	movl	12(%ebp), %edx
	subl	$8, %esp
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (double)
	movl	(%esp), %eax
	fldl	(%eax)
	fstpl	(%esp)
				# b_convert (double -> signed int)
	fldl	(%esp)
	subl	$8, %esp
	fnstcw	6(%esp)
	movzwl	6(%esp), %eax
	movb	$12, %ah
	movw	%ax, 4(%esp)
	fldcw	4(%esp)
	fistpl	8(%esp)
	fldcw	6(%esp)
	addl	$8, %esp
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
.LC1:
				# b_func_epilogue (to_int)
	leave
	ret
	.size	to_int, .-to_int
 #    4
				# b_func_prologue (same)
.global same
	.type	same, @function
same:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed char)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed char)
	movl	(%esp), %eax
	movsbl	(%eax), %edx
	movb	%dl, (%esp)
				# b_encode_return (signed char)
	movsbl	(%esp), %eax
	leave
	ret
.LC2:
				# b_func_epilogue (same)
	leave
	ret
	.size	same, .-same
 #    5
				# b_func_prologue (value_in_void)
.global value_in_void
	.type	value_in_void, @function
value_in_void:
	pushl	%ebp
	movl	%esp, %ebp
				# b_push_ext_addr (x)
	subl	$8, %esp
	movl	$x, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
.LC3:
				# b_func_epilogue (value_in_void)
	leave
	ret
	.size	value_in_void, .-value_in_void
 #    6
 #    7
				# b_func_prologue (early)
.global early
	.type	early, @function
early:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
 #    8
.LC5:
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC6)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC6
 #    9
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_const_int (3)
	movl	$3, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_arith_rel_op ( == , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	cmpl	%ecx, %eax
	sete	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC7)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC7
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
 #   10
.LC7:
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_inc_dec (signed int, POST-DEC)
	movl	(%esp), %edx
	movl	(%edx), %eax
	movl	%eax, (%esp)
	subl	$1, %eax
	movl	%eax, (%edx)
				# b_pop ()
	addl	$8, %esp
 #   11
				# b_jump ( destination = .LC5 )
	jmp	.LC5
.LC6:
 #   12
				# b_encode_return (void)
	leave
	ret
 #   13
.LC4:
				# b_func_epilogue (early)
	leave
	ret
	.size	early, .-early
 #   14
