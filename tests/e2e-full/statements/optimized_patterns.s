 #    2
 #    3
 #    4
 #    5
 #    6
 #    7
 #    8
	.text
.global add
	.type	add, @function
add:
	pushl	%ebp
	movl	%esp, %ebp
 #    9
	movl	8(%ebp), %eax
	addl	12(%ebp), %eax
	addl	total, %eax
	leave
	ret
 #   10
.LC0:
	leave
	ret
	.size	add, .-add
 #   11
 #   12
 #   13
 #   14
.global below
	.type	below, @function
below:
	pushl	%ebp
	movl	%esp, %ebp
	subl	$8, %esp
 #   15
.LC2:
	movl	8(%ebp), %edx
	cmpl	12(%ebp), %edx
	jge	.LC3
.LC2_r:
 #   16
	addl	$1, 8(%ebp)
	movl	8(%ebp), %edx
	cmpl	12(%ebp), %edx
	jl	.LC2_r
.LC3:
 #   17
	movl	8(%ebp), %edx
	cmpl	total, %edx
	jne	.LC4
 #   18
	movl	$1, %eax
	leave
	ret
 #   19
.LC4:
	movl	$0, %eax
	leave
	ret
 #   20
.LC1:
	leave
	ret
	.size	below, .-below
 #   21
 #   22
 #   23
 #   24
 #   25
.global spill
	.type	spill, @function
spill:
	pushl	%ebp
	movl	%esp, %ebp
 #   26
	subl	$24, %esp
	movl	8(%ebp), %eax
	movl	%eax, 0(%esp)
	call	g
	addl	$8, %esp
	movl	%eax, (%esp)
	subl	$24, %esp
	movl	8(%ebp), %eax
	addl	$1, %eax
	movl	%eax, 0(%esp)
	call	g
	movl	%eax, %ecx
	addl	$24, %esp
	movl	(%esp), %eax
	addl	%ecx, %eax
	movl	%eax, (%esp)
	leave
	ret
 #   27
.LC5:
	leave
	ret
	.size	spill, .-spill
 #   28
 #   29
 #   30
 #   31
 #   32
.global fp
	.type	fp, @function
fp:
	pushl	%ebp
	movl	%esp, %ebp
 #   33
	subl	$16, %esp
	movl	$z, (%esp)
	subl	$8, %esp
	fldl	x
	fldl	y
	fmulp	%st, %st(1)
	fldl	z
	fsubrp	%st, %st(1)
	fstpl	(%esp)
	subl	$24, %esp
	fldl	x
	fstpl	(%esp)
	movl	(%esp), %eax
	movl	4(%esp), %edx
	addl	$8, %esp
	movl	%eax, 0(%esp)
	movl	%edx, 4(%esp)
	call	h
	addl	$8, %esp
	fldl	8(%esp)
	faddp	%st, %st(1)
	movl	$z, %eax
	fstpl	z
	addl	$24, %esp
 #   34
.LC6:
	leave
	ret
	.size	fp, .-fp
 #   35
				# b_global_decl (total, alignment = 4, size = 4)
.globl total
	.data
	.align	4
	.type	total, @object
	.size	total, 4
total:
	.zero	4
				# b_global_decl (x, alignment = 8, size = 8)
.globl x
	.align	8
	.type	x, @object
	.size	x, 8
x:
	.zero	8
				# b_global_decl (y, alignment = 8, size = 8)
.globl y
	.align	8
	.type	y, @object
	.size	y, 8
y:
	.zero	8
				# b_global_decl (z, alignment = 8, size = 8)
.globl z
	.align	8
	.type	z, @object
	.size	z, 8
z:
	.zero	8
