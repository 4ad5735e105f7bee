 #    2
				# b_func_prologue (bits)
	.text
.global bits
	.type	bits, @function
bits:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
				# b_store_formal_param (signed int)
 #    3
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_complement (signed int)
	notl	(%esp)
				# b_push_loc_addr (offset = 12)
	leal	12(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_arith_rel_op ( & , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	andl	%ecx, %eax
	movl	%eax, (%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_loc_addr (offset = 12)
	leal	12(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_const_int (2)
	movl	$2, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_arith_rel_op ( << , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	sall	%cl, %eax
	movl	%eax, (%esp)
				# b_push_loc_addr (offset = 12)
	leal	12(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_logical_not (signed int)
	cmpl	$0, (%esp)
	sete	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
				# b_arith_rel_op ( >> , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	sarl	%cl, %eax
	movl	%eax, (%esp)
				# b_arith_rel_op ( ^ , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	xorl	%ecx, %eax
	movl	%eax, (%esp)
				# b_arith_rel_op ( | , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	orl	%ecx, %eax
	movl	%eax, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
 #    4
.LC0:
				# b_func_epilogue (bits)
	leave
	ret
	.size	bits, .-bits
 #    5
