 #    2
				# b_global_decl (fp, alignment = 4, size = 4)
.globl fp
	.data
	.align	4
	.type	fp, @object
	.size	fp, 4
fp:
	.zero	4
 #    3
 #    4
				# b_func_prologue (main)
	.text
.global main
	.type	main, @function
main:
	pushl	%ebp
	movl	%esp, %ebp
	andl	$-16, %esp
 #    5
				# b_push_ext_addr (fp)
	subl	$8, %esp
	movl	$fp, (%esp)
				# b_push_ext_addr (f)
	subl	$8, %esp
	movl	$f, (%esp)
				# b_assign (pointer)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    6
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
				# b_push_ext_addr (fp)
	subl	$8, %esp
	movl	$fp, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_funcall_by_ptr (signed int)
	movl	(%esp), %eax
	addl	$8, %esp
	call	*%eax
	addl	$16, %esp
	movl	(%esp), %ecx
	movl	%ecx, %esp
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    7
				# b_alloc_arglist (8 bytes)
	movl	%esp, %eax
	subl	$4, %esp
	andl	$-16, %esp
	movl	%eax, (%esp)
	subl	$16, %esp
				# b_push_const_double (2.5000000000000000e+00)
	.section	.rodata
	.align	8
.LC1:
	.long	0
	.long	1074003968
	.text
	fldl	.LC1
	subl	$8, %esp
	fstpl	(%esp)
				# b_load_arg (double)
	movl	(%esp), %eax
	movl	4(%esp), %edx
	addl	$8, %esp
	movl	%eax, 0(%esp)
	movl	%edx, 4(%esp)
				# b_push_ext_addr (fp)
	subl	$8, %esp
	movl	$fp, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_funcall_by_ptr (signed int)
	movl	(%esp), %eax
	addl	$8, %esp
	call	*%eax
	addl	$16, %esp
	movl	(%esp), %ecx
	movl	%ecx, %esp
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    8
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #    9
