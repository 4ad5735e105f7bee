 #    2
 #    3
 #    4
 #    5
 #    6
 #    7
 #    8
 #    9
 #   10
 #   11
 #   12
				# b_global_decl (k, alignment = 8, size = 8)
.globl k
	.data
	.align	8
	.type	k, @object
	.size	k, 8
k:
	.zero	8
 #   13
 #   14
 #   15
 #   16
				# b_global_decl (ok, alignment = 4, size = 4)
.globl ok
	.align	4
	.type	ok, @object
	.size	ok, 4
ok:
	.zero	4
 #   17
