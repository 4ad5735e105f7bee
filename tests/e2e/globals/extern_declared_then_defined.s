 #    2
 #    3
				# b_func_prologue (f)
	.text
.global f
	.type	f, @function
f:
	pushl	%ebp
	movl	%esp, %ebp
				# b_push_ext_addr (x)
	subl	$8, %esp
	movl	$x, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
.LC0:
				# b_func_epilogue (f)
	leave
	ret
	.size	f, .-f
 #    4
				# b_global_decl (x, alignment = 4, size = 4)
.globl x
	.data
	.align	4
	.type	x, @object
	.size	x, 4
x:
	.long	7
 #    5
 #    6
 #    7
