				# b_global_decl (i, alignment = 4, size = 4)
.globl i
	.data
	.align	4
	.type	i, @object
	.size	i, 4
i:
	.zero	4
 #    2
 #    3
				# b_func_prologue (main)
	.text
.global main
	.type	main, @function
main:
	pushl	%ebp
	movl	%esp, %ebp
	andl	$-16, %esp
 #    4
.LC3:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_inc_dec (signed int, POS-INC)
	movl	(%esp), %edx
	movl	(%edx), %eax
	movl	%eax, (%esp)
	addl	$1, %eax
	movl	%eax, (%edx)
				# b_pop ()
	addl	$8, %esp
.LC1:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_const_int (10)
	movl	$10, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_arith_rel_op ( < , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	cmpl	%ecx, %eax
	setl	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
				# b_cond_jump (signed int, NON-ZERO,
				#              .LC3)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	jne	.LC3
.LC2:
 #    5
.LC6:
 #    6
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC7)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC7
				# b_jump ( destination = .LC4 )
	jmp	.LC4
 #    7
.LC7:
				# b_jump ( destination = .LC5 )
	jmp	.LC5
 #    8
.LC4:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, NON-ZERO,
				#              .LC6)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	jne	.LC6
.LC5:
 #    9
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #   10
