 #    2
				# b_global_decl (cell, alignment = 4, size = 4)
.globl cell
	.data
	.align	4
	.type	cell, @object
	.size	cell, 4
cell:
	.long	258
 #    3
				# b_global_decl (table, alignment = 4, size = 24)
.globl table
	.align	4
	.type	table, @object
	.size	table, 24
table:
	.byte	97
	.zero	3
	.long	0
	.long	1073217536
	.byte	98
	.zero	11
 #    4
				# b_global_decl (last, alignment = 4, size = 4)
.globl last
	.align	4
	.type	last, @object
	.size	last, 4
last:
	.zero	4
 #    5
 #    6
				# b_func_prologue (copy)
	.text
.global copy
	.type	copy, @function
copy:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
 #    7
 #    8
				# b_alloc_local_vars ( size = 12 )
	subl	$16, %esp
				# b_push_loc_addr (offset = -16)
	leal	-16(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_push_ext_addr (table)
	subl	$8, %esp
	movl	$table, (%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_ptr_arith_op ( + , signed int, size = 12)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	imull	$12, %edx, %edx
	addl	%edx, %eax
	movl	%eax, (%esp)
				# b_copy_block (size = 12)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	pushl	%esi
	pushl	%edi
	movl	%edx, %esi
	movl	%eax, %edi
	movl	$12, %ecx
	cld
	rep movsb
	popl	%edi
	popl	%esi
				# b_pop ()
	addl	$8, %esp
 #    9
				# b_push_ext_addr (last)
	subl	$8, %esp
	movl	$last, (%esp)
				# b_push_ext_addr (table)
	subl	$8, %esp
	movl	$table, (%esp)
				# b_push_const_int (1)
	movl	$1, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_ptr_arith_op ( + , signed int, size = 12)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	imull	$12, %edx, %edx
	addl	%edx, %eax
	movl	%eax, (%esp)
				# b_assign (pointer)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #   10
				# b_push_ext_addr (last)
	subl	$8, %esp
	movl	$last, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_offset (offset = 4)
	movl	(%esp), %eax
	addl	$4, %eax
	movl	%eax, (%esp)
				# b_push_loc_addr (offset = -16)
	leal	-16(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_offset (offset = 4)
	movl	(%esp), %eax
	addl	$4, %eax
	movl	%eax, (%esp)
				# b_deref (double)
	movl	(%esp), %eax
	fldl	(%eax)
	fstpl	(%esp)
				# b_assign (double)
	fldl	(%esp)
	addl	$8, %esp
	movl	(%esp), %eax
	fstl	(%eax)
	fstpl	(%esp)
				# b_pop ()
	addl	$8, %esp
 #   11
.LC0:
				# b_func_epilogue (copy)
	leave
	ret
	.size	copy, .-copy
 #   12
