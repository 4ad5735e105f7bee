 #    2
 #    3
				# b_global_decl (n, alignment = 4, size = 4)
.globl n
	.data
	.align	4
	.type	n, @object
	.size	n, 4
n:
	.zero	4
 #    4
 #    5
 #    6
 #    7
 #    8
 #    9
 #   10
 #   11
				# b_global_decl (ok, alignment = 4, size = 24)
.globl ok
	.align	4
	.type	ok, @object
	.size	ok, 24
ok:
	.zero	24
 #   12
