				# b_global_decl (before, alignment = 4, size = 4)
.globl before
	.data
	.align	4
	.type	before, @object
	.size	before, 4
before:
	.zero	4
 #    2
				# b_global_decl (also, alignment = 4, size = 4)
.globl also
	.align	4
	.type	also, @object
	.size	also, 4
also:
	.zero	4
 #    3
				# b_func_prologue (main)
	.text
.global main
	.type	main, @function
main:
	pushl	%ebp
	movl	%esp, %ebp
	andl	$-16, %esp
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #    4
				# b_global_decl (after, alignment = 4, size = 4)
.globl after
	.data
	.align	4
	.type	after, @object
	.size	after, 4
after:
	.zero	4
 #    5
