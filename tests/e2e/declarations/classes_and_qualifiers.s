				# b_static_global_decl (s, alignment = 4, size = 4)
	.data
	.align	4
	.type	s, @object
	.size	s, 4
s:
	.zero	4
 #    2
 #    3
 #    4
				# b_global_decl (cv, alignment = 4, size = 4)
.globl cv
	.align	4
	.type	cv, @object
	.size	cv, 4
cv:
	.zero	4
 #    5
 #    6
