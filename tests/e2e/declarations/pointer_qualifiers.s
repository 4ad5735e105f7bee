				# b_global_decl (p, alignment = 4, size = 4)
.globl p
	.data
	.align	4
	.type	p, @object
	.size	p, 4
p:
	.zero	4
 #    2
				# b_global_decl (q, alignment = 4, size = 4)
.globl q
	.align	4
	.type	q, @object
	.size	q, 4
q:
	.zero	4
 #    3
				# b_global_decl (s, alignment = 4, size = 4)
.globl s
	.align	4
	.type	s, @object
	.size	s, 4
s:
	.zero	4
 #    4
