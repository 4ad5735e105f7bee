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
				# b_cond_jump (signed int, ZERO,
				#              .LC2)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC2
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
				# b_jump ( destination = .LC1 )
	jmp	.LC1
.LC2:
 #    5
.LC3:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC4)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC4
 #    6
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_const_int (5)
	movl	$5, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_arith_rel_op ( == , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	cmpl	%ecx, %eax
	sete	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC5)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC5
				# b_jump ( destination = .LC3 )
	jmp	.LC3
 #    7
.LC5:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_const_int (2)
	movl	$2, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_arith_rel_op ( == , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	cmpl	%ecx, %eax
	sete	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC6)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC6
				# b_jump ( destination = .LC4 )
	jmp	.LC4
 #    8
.LC6:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_inc_dec (signed int, POST-DEC)
	movl	(%esp), %edx
	movl	(%edx), %eax
	movl	%eax, (%esp)
	subl	$1, %eax
	movl	%eax, (%edx)
				# b_pop ()
	addl	$8, %esp
 #    9
				# b_jump ( destination = .LC3 )
	jmp	.LC3
.LC4:
 #   10
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #   11
