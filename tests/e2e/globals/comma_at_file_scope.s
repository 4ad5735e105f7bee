				# b_global_decl (x, alignment = 4, size = 4)
.globl x
	.data
	.align	4
	.type	x, @object
	.size	x, 4
x:
	.long	2
 #    2
				# b_global_decl (a, alignment = 4, size = 16)
.globl a
	.align	4
	.type	a, @object
	.size	a, 16
a:
	.zero	16
 #    3
