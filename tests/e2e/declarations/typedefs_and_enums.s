 #    2
 #    3
 #    4
				# b_global_decl (total, alignment = 4, size = 4)
.globl total
	.data
	.align	4
	.type	total, @object
	.size	total, 4
total:
	.long	5
 #    5
				# b_global_decl (current, alignment = 4, size = 4)
.globl current
	.align	4
	.type	current, @object
	.size	current, 4
current:
	.zero	4
 #    6
				# b_global_decl (names, alignment = 4, size = 16)
.globl names
	.align	4
	.type	names, @object
	.size	names, 16
names:
	.zero	16
 #    7
