				# b_global_decl (a, alignment = 4, size = 4)
.globl a
	.data
	.align	4
	.type	a, @object
	.size	a, 4
a:
	.zero	4
				# b_global_decl (b, alignment = 4, size = 4)
.globl b
	.align	4
	.type	b, @object
	.size	b, 4
b:
	.zero	4
 #    2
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
				# b_push_ext_addr (a)
	subl	$8, %esp
	movl	$a, (%esp)
				# b_push_const_int (1)
	movl	$1, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_assign (signed int)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
				# b_push_ext_addr (b)
	subl	$8, %esp
	movl	$b, (%esp)
				# b_push_const_int (2)
	movl	$2, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_assign (signed int)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    6
				# b_push_ext_addr (a)
	subl	$8, %esp
	movl	$a, (%esp)
				# b_push_const_int (3)
	movl	$3, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_assign (signed int)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
				# b_push_ext_addr (b)
	subl	$8, %esp
	movl	$b, (%esp)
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
				# b_push_ext_addr (a)
	subl	$8, %esp
	movl	$a, (%esp)
				# b_push_const_int (4)
	movl	$4, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_assign (signed int)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    7
.LC1:
				# b_push_ext_addr (a)
	subl	$8, %esp
	movl	$a, (%esp)
				# b_pop ()
	addl	$8, %esp
				# b_alloc_arglist (8 bytes)
	movl	%esp, %eax
	subl	$4, %esp
	andl	$-16, %esp
	movl	%eax, (%esp)
	subl	$16, %esp
				# b_push_ext_addr (b)
	subl	$8, %esp
	movl	$b, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_load_arg (signed int)
	movl	(%esp), %eax
	addl	$8, %esp
	movl	%eax, 0(%esp)
				# b_push_const_int (5)
	movl	$5, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_load_arg (signed int)
	movl	(%esp), %eax
	addl	$8, %esp
	movl	%eax, 4(%esp)
				# b_funcall_by_name (f, signed int)
	call	f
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
