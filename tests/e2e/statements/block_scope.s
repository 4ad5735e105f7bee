 #    2
				# b_func_prologue (main)
	.text
.global main
	.type	main, @function
main:
	pushl	%ebp
	movl	%esp, %ebp
	andl	$-16, %esp
 #    3
 #    4
				# b_alloc_local_vars ( size = 4 )
	subl	$8, %esp
				# b_alloc_local_vars ( size = 16 )
	subl	$16, %esp
				# b_push_loc_addr (offset = -24)
	leal	-24(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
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
 #    5
 #    6
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #    7
