				# b_global_decl (d, alignment = 8, size = 8)
.globl d
	.data
	.align	8
	.type	d, @object
	.size	d, 8
d:
	.long	0
	.long	1073741824
 #    2
				# b_global_decl (f, alignment = 4, size = 4)
.globl f
	.align	4
	.type	f, @object
	.size	f, 4
f:
	.long	1069547520
 #    3
				# b_global_decl (g, alignment = 4, size = 4)
.globl g
	.align	4
	.type	g, @object
	.size	g, 4
g:
	.long	-1082130432
 #    4
				# b_global_decl (fi, alignment = 4, size = 4)
.globl fi
	.align	4
	.type	fi, @object
	.size	fi, 4
fi:
	.long	1077936128
 #    5
				# b_global_decl (tenth, alignment = 8, size = 8)
.globl tenth
	.align	8
	.type	tenth, @object
	.size	tenth, 8
tenth:
	.long	-1717986918
	.long	1069128089
 #    6
				# b_global_decl (z, alignment = 8, size = 8)
.globl z
	.align	8
	.type	z, @object
	.size	z, 8
z:
	.long	0
	.long	-2147483648
 #    7
				# b_global_decl (nd, alignment = 8, size = 8)
.globl nd
	.align	8
	.type	nd, @object
	.size	nd, 8
nd:
	.long	0
	.long	-1073479680
 #    8
				# b_global_decl (dd, alignment = 8, size = 16)
.globl dd
	.align	8
	.type	dd, @object
	.size	dd, 16
dd:
	.long	0
	.long	1073217536
	.zero	8
 #    9
				# b_global_decl (fa, alignment = 4, size = 12)
.globl fa
	.align	4
	.type	fa, @object
	.size	fa, 12
fa:
	.long	1065353216
	.zero	8
 #   10
				# b_global_decl (ld, alignment = 8, size = 8)
.globl ld
	.align	8
	.type	ld, @object
	.size	ld, 8
ld:
	.long	0
	.long	1071644672
 #   11
