				# b_global_decl (i, alignment = 4, size = 4)
.globl i
	.data
	.align	4
	.type	i, @object
	.size	i, 4
i:
	.zero	4
				# b_global_decl (d, alignment = 8, size = 8)
.globl d
	.align	8
	.type	d, @object
	.size	d, 8
d:
	.zero	8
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
.LC2:
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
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
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC3 )
	jmp	.LC3
 #    7
.LC5:
 #    8
.LC6:
 #    9
.LC7:
 #   10
.LC8:
 #   11
.LC9:
 #   12
.LC10:
 #   13
.LC11:
 #   14
				# b_jump ( destination = .LC4 )
	jmp	.LC4
.LC3:
				# b_dispatch (  == ,signed int, -1, .LC8, pop on jump )
	movl	(%esp), %edx
	movl	$-1, %eax
	cmpl	%eax, %edx
	jne	.LC12
	addl	$8, %esp
				# b_jump ( destination = .LC8 )
	jmp	.LC8
.LC12:
				# b_dispatch (  == ,signed int, 2, .LC6, pop on jump )
	movl	(%esp), %edx
	movl	$2, %eax
	cmpl	%eax, %edx
	jne	.LC13
	addl	$8, %esp
				# b_jump ( destination = .LC6 )
	jmp	.LC6
.LC13:
				# b_pop ()
	addl	$8, %esp
				# b_jump ( destination = .LC9 )
	jmp	.LC9
.LC4:
 #   15
.LC16:
				# b_jump ( destination = .LC15 )
	jmp	.LC15
.LC14:
				# b_dispatch (  == ,signed int, 1, .LC16, pop on jump )
	movl	(%esp), %edx
	movl	$1, %eax
	cmpl	%eax, %edx
	jne	.LC17
	addl	$8, %esp
				# b_jump ( destination = .LC16 )
	jmp	.LC16
.LC17:
				# b_pop ()
	addl	$8, %esp
.LC15:
 #   16
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #   17
