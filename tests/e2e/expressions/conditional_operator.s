 #    2
				# b_func_prologue (pick)
	.text
.global pick
	.type	pick, @function
pick:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
				# b_store_formal_param (double)
	movl	12(%ebp), %eax
	movl	16(%ebp), %edx
	subl	$8, %esp
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
				# b_store_formal_param (pointer)
 #    3
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC1)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC1
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (double)
	movl	(%esp), %eax
	fldl	(%eax)
	fstpl	(%esp)
				# b_jump ( destination = .LC2 )
	jmp	.LC2
.LC1:
				# b_push_loc_addr (offset = 20)
	leal	20(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (pointer, ZERO,
				#              .LC3)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC3
				# b_push_loc_addr (offset = 20)
	leal	20(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC4 )
	jmp	.LC4
.LC3:
				# b_push_const_int (0)
	movl	$0, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
.LC4:
				# b_convert (signed int -> double)
	fildl	(%esp)
	fstpl	(%esp)
.LC2:
				# b_encode_return (double)
	fldl	(%esp)
	leave
	ret
 #    4
.LC0:
				# b_func_epilogue (pick)
	leave
	ret
	.size	pick, .-pick
 #    5
