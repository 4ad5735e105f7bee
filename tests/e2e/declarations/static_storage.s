				# b_static_global_decl (hidden, alignment = 4, size = 4)
	.data
	.align	4
	.type	hidden, @object
	.size	hidden, 4
hidden:
	.zero	4
 #    2
 #    3
				# b_static_func_prologue (bump)
	.text
	.type	bump, @function
bump:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
 #    4
				# b_static_local (.LC1, alignment = 4, size = 4)
	.data
	.align	4
.LC1:
	.zero	4
	.text
 #    5
				# b_alloc_local_vars ( size = 0 )
				# b_push_ext_addr (.LC1)
	subl	$8, %esp
	movl	$.LC1, (%esp)
				# b_duplicate (pointer)
	movl	(%esp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_arith_rel_op ( + , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	addl	%ecx, %eax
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
				# b_push_ext_addr (.LC1)
	subl	$8, %esp
	movl	$.LC1, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_ext_addr (hidden)
	subl	$8, %esp
	movl	$hidden, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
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
 #    7
.LC0:
				# b_func_epilogue (bump)
	leave
	ret
	.size	bump, .-bump
 #    8
