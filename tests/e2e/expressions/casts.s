 #    2
				# b_func_prologue (pick)
	.text
.global pick
	.type	pick, @function
pick:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (double)
	movl	8(%ebp), %eax
	movl	12(%ebp), %edx
	subl	$8, %esp
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
				# b_store_formal_param (pointer)
 #    3
				# b_push_loc_addr (offset = 16)
	leal	16(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    4
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (double)
	movl	(%esp), %eax
	fldl	(%eax)
	fstpl	(%esp)
				# b_convert (double -> signed char)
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
				# b_convert (signed char -> signed int)
	movzbl	(%esp), %eax
	movsbl	%al, %eax
	movl	%eax, (%esp)
				# b_push_loc_addr (offset = 16)
	leal	16(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_convert (pointer -> signed int)
				# b_arith_rel_op ( + , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	addl	%ecx, %eax
	movl	%eax, (%esp)
				# b_push_const_int (16)
	movl	$16, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_arith_rel_op ( + , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	addl	%ecx, %eax
	movl	%eax, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
 #    5
.LC0:
				# b_func_epilogue (pick)
	leave
	ret
	.size	pick, .-pick
 #    6
