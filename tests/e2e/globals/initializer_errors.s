				# b_global_decl (y, alignment = 4, size = 4)
.globl y
	.data
	.align	4
	.type	y, @object
	.size	y, 4
y:
	.long	1
 #    2
				# b_global_decl (z, alignment = 4, size = 4)
.globl z
	.align	4
	.type	z, @object
	.size	z, 4
z:
 #    3
				# b_global_decl (w, alignment = 4, size = 4)
.globl w
	.align	4
	.type	w, @object
	.size	w, 4
w:
 #    4
				# b_global_decl (a, alignment = 4, size = 8)
.globl a
	.align	4
	.type	a, @object
	.size	a, 8
a:
	.long	1
	.long	2
	.long	3
 #    5
				# b_global_decl (m, alignment = 4, size = 16)
.globl m
	.align	4
	.type	m, @object
	.size	m, 16
m:
	.long	1
	.long	2
	.long	3
	.zero	8
 #    6
				# b_global_decl (b, alignment = 4, size = 8)
.globl b
	.align	4
	.type	b, @object
	.size	b, 8
b:
	.long	2
 #    7
				# b_global_decl (i, alignment = 4, size = 4)
.globl i
	.align	4
	.type	i, @object
	.size	i, 4
i:
 #    8
				# b_global_decl (p, alignment = 4, size = 4)
.globl p
	.align	4
	.type	p, @object
	.size	p, 4
p:
 #    9
				# b_global_decl (q, alignment = 4, size = 4)
.globl q
	.align	4
	.type	q, @object
	.size	q, 4
q:
 #   10
				# b_global_decl (r, alignment = 4, size = 4)
.globl r
	.align	4
	.type	r, @object
	.size	r, 4
r:
 #   11
				# b_global_decl (s, alignment = 4, size = 4)
.globl s
	.align	4
	.type	s, @object
	.size	s, 4
s:
 #   12
				# b_global_decl (v, alignment = 4, size = 8)
.globl v
	.align	4
	.type	v, @object
	.size	v, 8
v:
 #   13
 #   14
				# b_global_decl (late, alignment = 4, size = 4)
.globl late
	.align	4
	.type	late, @object
	.size	late, 4
late:
 #   15
 #   16
				# b_global_decl (t, alignment = 4, size = 8)
.globl t
	.align	4
	.type	t, @object
	.size	t, 8
t:
	.long	1
	.long	2
 #   17
	.long	3
 #   18
