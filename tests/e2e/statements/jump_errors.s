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
 #    5
 #    6
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC1 )
	jmp	.LC1
.LC3:
				# b_jump ( destination = .LC2 )
	jmp	.LC2
.LC1:
				# b_dispatch (  == ,signed int, 1, .LC3, pop on jump )
	movl	(%esp), %edx
	movl	$1, %eax
	cmpl	%eax, %edx
	jne	.LC4
	addl	$8, %esp
				# b_jump ( destination = .LC3 )
	jmp	.LC3
.LC4:
				# b_pop ()
	addl	$8, %esp
.LC2:
 #    7
.LC5:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC6)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC6
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC7 )
	jmp	.LC7
.LC9:
				# b_jump ( destination = .LC5 )
	jmp	.LC5
				# b_jump ( destination = .LC8 )
	jmp	.LC8
.LC7:
				# b_dispatch (  == ,signed int, 1, .LC9, pop on jump )
	movl	(%esp), %edx
	movl	$1, %eax
	cmpl	%eax, %edx
	jne	.LC10
	addl	$8, %esp
				# b_jump ( destination = .LC9 )
	jmp	.LC9
.LC10:
				# b_pop ()
	addl	$8, %esp
.LC8:
				# b_jump ( destination = .LC5 )
	jmp	.LC5
.LC6:
 #    8
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #    9
