				# b_global_decl (q, alignment = 4, size = 4)
.globl q
	.data
	.align	4
	.type	q, @object
	.size	q, 4
q:
	.zero	4
 #    2
				# b_global_decl (q, alignment = 8, size = 8)
.globl q
	.align	8
	.type	q, @object
	.size	q, 8
q:
	.zero	8
 #    3
