				# b_global_decl (x, alignment = 4, size = 4)
.globl x
	.data
	.align	4
	.type	x, @object
	.size	x, 4
x:
	.zero	4
 #    2
