				# b_global_decl (a, alignment = 4, size = 32)
.globl a
	.data
	.align	4
	.type	a, @object
	.size	a, 32
a:
	.zero	32
 #    2
				# b_global_decl (m, alignment = 4, size = 4)
.globl m
	.align	4
	.type	m, @object
	.size	m, 4
m:
	.long	15
 #    3
				# b_global_decl (s, alignment = 4, size = 4)
.globl s
	.align	4
	.type	s, @object
	.size	s, 4
s:
	.long	2
 #    4
				# b_global_decl (t, alignment = 8, size = 8)
.globl t
	.align	8
	.type	t, @object
	.size	t, 8
t:
	.long	0
	.long	1074003968
 #    5
				# b_global_decl (n, alignment = 4, size = 4)
.globl n
	.align	4
	.type	n, @object
	.size	n, 4
n:
	.long	-6
 #    6
				# b_global_decl (big, alignment = 4, size = 4)
.globl big
	.align	4
	.type	big, @object
	.size	big, 4
big:
	.long	2
 #    7
				# b_global_decl (neg, alignment = 4, size = 4)
.globl neg
	.align	4
	.type	neg, @object
	.size	neg, 4
neg:
	.long	-5
 #    8
 #    9
				# b_func_prologue (f)
	.text
.global f
	.type	f, @function
f:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
 #   10
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_jump ( destination = .LC1 )
	jmp	.LC1
 #   11
.LC3:
				# b_push_const_int (1)
	movl	$1, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
 #   12
.LC4:
				# b_push_const_int (2)
	movl	$2, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
 #   13
				# b_jump ( destination = .LC2 )
	jmp	.LC2
.LC1:
				# b_dispatch (  == ,signed int, 16, .LC4, pop on jump )
	movl	(%esp), %edx
	movl	$16, %eax
	cmpl	%eax, %edx
	jne	.LC5
	addl	$8, %esp
				# b_jump ( destination = .LC4 )
	jmp	.LC4
.LC5:
				# b_dispatch (  == ,signed int, -1, .LC3, pop on jump )
	movl	(%esp), %edx
	movl	$-1, %eax
	cmpl	%eax, %edx
	jne	.LC6
	addl	$8, %esp
				# b_jump ( destination = .LC3 )
	jmp	.LC3
.LC6:
				# b_pop ()
	addl	$8, %esp
.LC2:
 #   14
				# b_push_const_int (0)
	movl	$0, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
 #   15
.LC0:
				# b_func_epilogue (f)
	leave
	ret
	.size	f, .-f
 #   16
