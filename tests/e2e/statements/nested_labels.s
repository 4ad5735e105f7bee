				# b_global_decl (i, alignment = 4, size = 4)
.globl i
	.data
	.align	4
	.type	i, @object
	.size	i, 4
i:
	.zero	4
				# b_global_decl (j, alignment = 4, size = 4)
.globl j
	.align	4
	.type	j, @object
	.size	j, 4
j:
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
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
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
 #    5
				# b_push_ext_addr (j)
	subl	$8, %esp
	movl	$j, (%esp)
				# b_push_const_int (0)
	movl	$0, %eax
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
.LC4:
				# b_push_ext_addr (j)
	subl	$8, %esp
	movl	$j, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_arith_rel_op ( < , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	cmpl	%ecx, %eax
	setl	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC3)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC3
 #    6
.LC7:
				# b_push_ext_addr (j)
	subl	$8, %esp
	movl	$j, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC8 )
	jmp	.LC8
.LC10:
				# b_jump ( destination = .LC9 )
	jmp	.LC9
.LC11:
				# b_jump ( destination = .LC5 )
	jmp	.LC5
				# b_jump ( destination = .LC9 )
	jmp	.LC9
.LC8:
				# b_dispatch (  == ,signed int, 0, .LC10, pop on jump )
	movl	(%esp), %edx
	movl	$0, %eax
	cmpl	%eax, %edx
	jne	.LC12
	addl	$8, %esp
				# b_jump ( destination = .LC10 )
	jmp	.LC10
.LC12:
				# b_pop ()
	addl	$8, %esp
				# b_jump ( destination = .LC11 )
	jmp	.LC11
.LC9:
.LC5:
				# b_push_ext_addr (j)
	subl	$8, %esp
	movl	$j, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, NON-ZERO,
				#              .LC7)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	jne	.LC7
.LC6:
.LC2:
				# b_push_ext_addr (j)
	subl	$8, %esp
	movl	$j, (%esp)
				# b_inc_dec (signed int, POS-INC)
	movl	(%esp), %edx
	movl	(%edx), %eax
	movl	%eax, (%esp)
	addl	$1, %eax
	movl	%eax, (%edx)
				# b_pop ()
	addl	$8, %esp
				# b_jump ( destination = .LC4 )
	jmp	.LC4
.LC3:
 #    7
				# b_jump ( destination = .LC13 )
	jmp	.LC13
.LC1:
 #    8
.LC14:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC15)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC15
				# b_push_ext_addr (j)
	subl	$8, %esp
	movl	$j, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC16)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC16
				# b_jump ( destination = .LC15 )
	jmp	.LC15
				# b_jump ( destination = .LC17 )
	jmp	.LC17
.LC16:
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
.LC17:
				# b_jump ( destination = .LC14 )
	jmp	.LC14
.LC15:
.LC13:
 #    9
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #   10
