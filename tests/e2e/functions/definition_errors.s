				# b_push_const_int (1)
	movl	$1, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_encode_return (signed int)
	movl	(%esp), %eax
	leave
	ret
.LC0:
				# b_func_epilogue ()
	leave
	ret
	.size	, .-
 #    2
 #    3
				# b_func_prologue (f)
	.text
.global f
	.type	f, @function
f:
	pushl	%ebp
	movl	%esp, %ebp
.LC1:
				# b_func_epilogue (f)
	leave
	ret
	.size	f, .-f
 #    4
				# b_func_prologue (g)
.global g
	.type	g, @function
g:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
.LC2:
				# b_func_epilogue (g)
	leave
	ret
	.size	g, .-g
 #    5
				# b_func_prologue (g)
.global g
	.type	g, @function
g:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
.LC3:
				# b_func_epilogue (g)
	leave
	ret
	.size	g, .-g
 #    6
				# b_global_decl (v, alignment = 4, size = 4)
.globl v
	.data
	.align	4
	.type	v, @object
	.size	v, 4
v:
	.zero	4
 #    7
				# b_func_prologue (v)
	.text
.global v
	.type	v, @function
v:
	pushl	%ebp
	movl	%esp, %ebp
.LC4:
				# b_func_epilogue (v)
	leave
	ret
	.size	v, .-v
 #    8
.LC5:
				# b_func_epilogue ()
	leave
	ret
	.size	, .-
 #    9
