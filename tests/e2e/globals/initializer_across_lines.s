 #    2
				# b_global_decl (a, alignment = 4, size = 8)
.globl a
	.data
	.align	4
	.type	a, @object
	.size	a, 8
a:
 #    3
 #    4
 #    5
	.long	1
	.zero	4
 #    6
				# b_global_decl (b, alignment = 4, size = 4)
.globl b
	.align	4
	.type	b, @object
	.size	b, 4
b:
	.zero	4
 #    7
