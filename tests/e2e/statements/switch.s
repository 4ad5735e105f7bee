				# b_global_decl (i, alignment = 4, size = 4)
.globl i
	.data
	.align	4
	.type	i, @object
	.size	i, 4
i:
	.zero	4
				# b_global_decl (n, alignment = 4, size = 4)
.globl n
	.align	4
	.type	n, @object
	.size	n, 4
n:
	.zero	4
				# b_global_decl (c, alignment = 1, size = 1)
.globl c
	.align	1
	.type	c, @object
	.size	c, 1
c:
	.zero	1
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
				# b_jump ( destination = .LC1 )
	jmp	.LC1
 #    5
.LC3:
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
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
 #    6
.LC4:
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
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
				# b_jump ( destination = .LC2 )
	jmp	.LC2
 #    7
.LC5:
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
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
 #    8
.LC6:
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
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
 #    9
				# b_jump ( destination = .LC2 )
	jmp	.LC2
.LC1:
				# b_dispatch (  == ,signed int, 3, .LC6, pop on jump )
	movl	(%esp), %edx
	movl	$3, %eax
	cmpl	%eax, %edx
	jne	.LC7
	addl	$8, %esp
				# b_jump ( destination = .LC6 )
	jmp	.LC6
.LC7:
				# b_dispatch (  == ,signed int, 2, .LC4, pop on jump )
	movl	(%esp), %edx
	movl	$2, %eax
	cmpl	%eax, %edx
	jne	.LC8
	addl	$8, %esp
				# b_jump ( destination = .LC4 )
	jmp	.LC4
.LC8:
				# b_dispatch (  == ,signed int, 1, .LC3, pop on jump )
	movl	(%esp), %edx
	movl	$1, %eax
	cmpl	%eax, %edx
	jne	.LC9
	addl	$8, %esp
				# b_jump ( destination = .LC3 )
	jmp	.LC3
.LC9:
				# b_pop ()
	addl	$8, %esp
				# b_jump ( destination = .LC5 )
	jmp	.LC5
.LC2:
 #   10
				# b_push_ext_addr (c)
	subl	$8, %esp
	movl	$c, (%esp)
				# b_deref (signed char)
	movl	(%esp), %eax
	movsbl	(%eax), %edx
	movb	%dl, (%esp)
				# b_convert (signed char -> signed int)
	movzbl	(%esp), %eax
	movsbl	%al, %eax
	movl	%eax, (%esp)
				# b_jump ( destination = .LC10 )
	jmp	.LC10
.LC12:
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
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
				# b_jump ( destination = .LC11 )
	jmp	.LC11
.LC10:
				# b_dispatch (  == ,signed int, 97, .LC12, pop on jump )
	movl	(%esp), %edx
	movl	$97, %eax
	cmpl	%eax, %edx
	jne	.LC13
	addl	$8, %esp
				# b_jump ( destination = .LC12 )
	jmp	.LC12
.LC13:
				# b_pop ()
	addl	$8, %esp
.LC11:
 #   11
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
 #   12
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC16 )
	jmp	.LC16
 #   13
.LC18:
				# b_jump ( destination = .LC14 )
	jmp	.LC14
 #   14
.LC19:
				# b_jump ( destination = .LC17 )
	jmp	.LC17
 #   15
				# b_jump ( destination = .LC17 )
	jmp	.LC17
.LC16:
				# b_dispatch (  == ,signed int, 2, .LC19, pop on jump )
	movl	(%esp), %edx
	movl	$2, %eax
	cmpl	%eax, %edx
	jne	.LC20
	addl	$8, %esp
				# b_jump ( destination = .LC19 )
	jmp	.LC19
.LC20:
				# b_dispatch (  == ,signed int, 1, .LC18, pop on jump )
	movl	(%esp), %edx
	movl	$1, %eax
	cmpl	%eax, %edx
	jne	.LC21
	addl	$8, %esp
				# b_jump ( destination = .LC18 )
	jmp	.LC18
.LC21:
				# b_pop ()
	addl	$8, %esp
.LC17:
 #   16
				# b_jump ( destination = .LC15 )
	jmp	.LC15
 #   17
				# b_jump ( destination = .LC14 )
	jmp	.LC14
.LC15:
 #   18
				# b_push_ext_addr (i)
	subl	$8, %esp
	movl	$i, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC22 )
	jmp	.LC22
 #   19
.LC24:
 #   20
.LC25:
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_cond_jump (signed int, ZERO,
				#              .LC26)
	movl	(%esp), %eax
	addl	$8, %esp
	testl	%eax, %eax
	je	.LC26
.LC27:
				# b_jump ( destination = .LC26 )
	jmp	.LC26
				# b_jump ( destination = .LC25 )
	jmp	.LC25
.LC26:
 #   21
				# b_push_ext_addr (n)
	subl	$8, %esp
	movl	$n, (%esp)
				# b_push_const_int (5)
	movl	$5, %eax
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
 #   22
				# b_jump ( destination = .LC23 )
	jmp	.LC23
.LC22:
				# b_dispatch (  == ,signed int, 2, .LC27, pop on jump )
	movl	(%esp), %edx
	movl	$2, %eax
	cmpl	%eax, %edx
	jne	.LC28
	addl	$8, %esp
				# b_jump ( destination = .LC27 )
	jmp	.LC27
.LC28:
				# b_dispatch (  == ,signed int, 1, .LC24, pop on jump )
	movl	(%esp), %edx
	movl	$1, %eax
	cmpl	%eax, %edx
	jne	.LC29
	addl	$8, %esp
				# b_jump ( destination = .LC24 )
	jmp	.LC24
.LC29:
				# b_pop ()
	addl	$8, %esp
.LC23:
 #   23
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #   24
