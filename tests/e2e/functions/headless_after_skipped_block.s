				# b_func_prologue (f)
	.text
.global f
	.type	f, @function
f:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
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
				# b_alloc_local_vars ( size = 4 )
	subl	$8, %esp
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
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
.LC1:
.LC0:
				# b_func_epilogue (f)
	leave
	ret
	.size	f, .-f
 #    2
				# b_alloc_local_vars ( size = 4 )
	subl	$8, %esp
				# b_push_loc_addr (offset = -7)
	leal	-7(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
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
.LC2:
				# b_func_epilogue ()
	leave
	ret
	.size	, .-
 #    3
