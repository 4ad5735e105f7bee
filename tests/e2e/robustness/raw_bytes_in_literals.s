 #    2
				# b_global_decl (c, alignment = 1, size = 1)
.globl c
	.data
	.align	1
	.type	c, @object
	.size	c, 1
c:
	.byte	-1
				# b_global_decl (d, alignment = 1, size = 1)
.globl d
	.align	1
	.type	d, @object
	.size	d, 1
d:
	.byte	-23
 #    3
 #    4
				# b_func_prologue (main)
	.text
.global main
	.type	main, @function
main:
	pushl	%ebp
	movl	%esp, %ebp
	andl	$-16, %esp
 #    5
				# b_alloc_arglist (4 bytes)
	movl	%esp, %eax
	subl	$4, %esp
	andl	$-16, %esp
	movl	%eax, (%esp)
	subl	$16, %esp
				# b_push_const_string ("café €ÿ")
	.section	.rodata
.LC1:
.string	"café €ÿ"
	.text
				# b_push_ext_addr (.LC1)
	subl	$8, %esp
	movl	$.LC1, (%esp)
				# b_load_arg (pointer)
	movl	(%esp), %eax
	addl	$8, %esp
	movl	%eax, 0(%esp)
				# b_funcall_by_name (puts, signed int)
	call	puts
	addl	$16, %esp
	movl	(%esp), %ecx
	movl	%ecx, %esp
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    6
				# b_alloc_arglist (4 bytes)
	movl	%esp, %eax
	subl	$4, %esp
	andl	$-16, %esp
	movl	%eax, (%esp)
	subl	$16, %esp
				# b_push_const_string ("before\000after")
	.section	.rodata
.LC2:
.string	"before\000after"
	.text
				# b_push_ext_addr (.LC2)
	subl	$8, %esp
	movl	$.LC2, (%esp)
				# b_load_arg (pointer)
	movl	(%esp), %eax
	addl	$8, %esp
	movl	%eax, 0(%esp)
				# b_funcall_by_name (puts, signed int)
	call	puts
	addl	$16, %esp
	movl	(%esp), %ecx
	movl	%ecx, %esp
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    7
.LC0:
				# b_func_epilogue (main)
	leave
	ret
	.size	main, .-main
 #    8
