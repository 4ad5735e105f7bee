				# b_global_decl (a, alignment = 4, size = 16)
.globl a
	.data
	.align	4
	.type	a, @object
	.size	a, 16
a:
	.long	1
	.long	2
	.zero	8
 #    2
				# b_global_decl (m, alignment = 4, size = 24)
.globl m
	.align	4
	.type	m, @object
	.size	m, 24
m:
	.long	1
	.long	2
	.long	3
	.long	4
	.zero	8
 #    3
				# b_global_decl (x, alignment = 4, size = 4)
.globl x
	.align	4
	.type	x, @object
	.size	x, 4
x:
	.long	7
 #    4
				# b_global_decl (n, alignment = 4, size = 4)
.globl n
	.align	4
	.type	n, @object
	.size	n, 4
n:
	.long	-5
				# b_global_decl (k, alignment = 4, size = 4)
.globl k
	.align	4
	.type	k, @object
	.size	k, 4
k:
	.long	3
 #    5
				# b_global_decl (t, alignment = 4, size = 12)
.globl t
	.align	4
	.type	t, @object
	.size	t, 12
t:
	.long	1
	.long	2
	.long	3
 #    6
				# b_global_decl (u, alignment = 4, size = 12)
.globl u
	.align	4
	.type	u, @object
	.size	u, 12
u:
	.long	1
 #    7
	.long	2
	.zero	4
 #    8
				# b_global_decl (s, alignment = 1, size = 4)
.globl s
	.align	1
	.type	s, @object
	.size	s, 4
s:
	.byte	97
	.byte	98
	.zero	2
 #    9
				# b_global_decl (c, alignment = 1, size = 1)
.globl c
	.align	1
	.type	c, @object
	.size	c, 1
c:
	.byte	200
 #   10
				# b_global_decl (sh, alignment = 2, size = 2)
.globl sh
	.align	2
	.type	sh, @object
	.size	sh, 2
sh:
	.value	-3
 #   11
				# b_global_decl (l, alignment = 4, size = 4)
.globl l
	.align	4
	.type	l, @object
	.size	l, 4
l:
	.long	-1
 #   12
				# b_global_decl (uc, alignment = 1, size = 1)
.globl uc
	.align	1
	.type	uc, @object
	.size	uc, 1
uc:
	.byte	255
 #   13
				# b_global_decl (ui, alignment = 4, size = 4)
.globl ui
	.align	4
	.type	ui, @object
	.size	ui, 4
ui:
	.long	5
 #   14
				# b_global_decl (p, alignment = 4, size = 4)
.globl p
	.align	4
	.type	p, @object
	.size	p, 4
p:
	.long	0
 #   15
