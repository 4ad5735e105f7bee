 #    2
 #    3
				# b_func_prologue (f)
	.text
.global f
	.type	f, @function
f:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
				# b_store_formal_param (double)
	movl	12(%ebp), %eax
	movl	16(%ebp), %edx
	subl	$8, %esp
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
				# b_store_formal_param (float)
	movl	20(%ebp), %eax
	movl	24(%ebp), %edx
	subl	$8, %esp
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
				# b_convert (double -> float)
	fldl	(%esp)
	fstps	(%esp)
 #    4
 #    5
				# b_alloc_local_vars ( size = 4 )
	subl	$8, %esp
				# b_push_loc_addr (offset = -24)
	leal	-24(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_assign (signed int)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    6
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (double)
	movl	(%esp), %eax
	fldl	(%eax)
	fstpl	(%esp)
				# b_push_loc_addr (offset = -16)
	leal	-16(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (float)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_convert (float -> double)
	flds	(%esp)
	fstpl	(%esp)
				# b_arith_rel_op ( + , double)
	fldl	8(%esp)
	fldl	(%esp)
	addl	$8, %esp
	faddp	%st, %st(1)
	fstpl	(%esp)
				# b_encode_return (double)
	fldl	(%esp)
	leave
	ret
 #    7
.LC0:
				# b_func_epilogue (f)
	leave
	ret
	.size	f, .-f
 #    8
 #    9
				# b_func_prologue (main)
.global main
	.type	main, @function
main:
	pushl	%ebp
	movl	%esp, %ebp
	andl	$-16, %esp
 #   10
 #   11
				# b_alloc_local_vars ( size = 8 )
	subl	$8, %esp
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_alloc_arglist (20 bytes)
	movl	%esp, %eax
	subl	$4, %esp
	andl	$-16, %esp
	movl	%eax, (%esp)
	subl	$32, %esp
				# b_alloc_arglist (4 bytes)
	movl	%esp, %eax
	subl	$4, %esp
	andl	$-16, %esp
	movl	%eax, (%esp)
	subl	$16, %esp
				# b_push_const_int (1)
	movl	$1, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_load_arg (signed int)
	movl	(%esp), %eax
	addl	$8, %esp
	movl	%eax, 0(%esp)
				# b_funcall_by_name (g, signed int)
	call	g
	addl	$16, %esp
	movl	(%esp), %ecx
	movl	%ecx, %esp
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_load_arg (signed int)
	movl	(%esp), %eax
	addl	$8, %esp
	movl	%eax, 0(%esp)
				# b_push_const_double (2.0000000000000000e+00)
	.section	.rodata
	.align	8
.LC2:
	.long	0
	.long	1073741824
	.text
	fldl	.LC2
	subl	$8, %esp
	fstpl	(%esp)
				# b_load_arg (double)
	movl	(%esp), %eax
	movl	4(%esp), %edx
	addl	$8, %esp
	movl	%eax, 4(%esp)
	movl	%edx, 8(%esp)
				# b_push_const_double (3.5000000000000000e+00)
	.section	.rodata
	.align	8
.LC3:
	.long	0
	.long	1074528256
	.text
	fldl	.LC3
	subl	$8, %esp
	fstpl	(%esp)
				# b_load_arg (double)
	movl	(%esp), %eax
	movl	4(%esp), %edx
	addl	$8, %esp
	movl	%eax, 12(%esp)
	movl	%edx, 16(%esp)
				# b_funcall_by_name (f, double)
	call	f
	addl	$32, %esp
	movl	(%esp), %ecx
	movl	%ecx, %esp
	subl	$8, %esp
	fstpl	(%esp)
				# b_assign (double)
	fldl	(%esp)
	addl	$8, %esp
	movl	(%esp), %eax
	fstl	(%eax)
	fstpl	(%esp)
				# b_pop ()
	addl	$8, %esp
 #   12
.LC1:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #   13
