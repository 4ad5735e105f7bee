				# b_global_decl (x, alignment = 4, size = 4)
.globl x
	.data
	.align	4
	.type	x, @object
	.size	x, 4
x:
	.zero	4
				# b_global_decl (p, alignment = 4, size = 4)
.globl p
	.align	4
	.type	p, @object
	.size	p, 4
p:
	.zero	4
				# b_global_decl (a, alignment = 4, size = 12)
.globl a
	.align	4
	.type	a, @object
	.size	a, 12
a:
	.zero	12
 #    2
				# b_global_decl (s, alignment = 1, size = 10)
.globl s
	.align	1
	.type	s, @object
	.size	s, 10
s:
	.zero	10
 #    3
				# b_global_decl (m, alignment = 8, size = 48)
.globl m
	.align	8
	.type	m, @object
	.size	m, 48
m:
	.zero	48
 #    4
				# b_global_decl (pp, alignment = 4, size = 4)
.globl pp
	.align	4
	.type	pp, @object
	.size	pp, 4
pp:
	.zero	4
 #    5
				# b_global_decl (fa, alignment = 4, size = 8)
.globl fa
	.align	4
	.type	fa, @object
	.size	fa, 8
fa:
	.zero	8
 #    6
				# b_global_decl (u, alignment = 4, size = 4)
.globl u
	.align	4
	.type	u, @object
	.size	u, 4
u:
	.zero	4
 #    7
				# b_global_decl (sh, alignment = 2, size = 2)
.globl sh
	.align	2
	.type	sh, @object
	.size	sh, 2
sh:
	.zero	2
 #    8
				# b_global_decl (ld, alignment = 8, size = 8)
.globl ld
	.align	8
	.type	ld, @object
	.size	ld, 8
ld:
	.zero	8
 #    9
 #   10
 #   11
