 #    2
	.text
.global f
	.type	f, @function
f:
	pushl	%ebp
	movl	%esp, %ebp
	subl	$8, %esp
 #    3
	movl	8(%ebp), %eax
	testl	%eax, %eax
	je	.LC2
	movl	12(%ebp), %eax
	movl	(%eax), %eax
	testl	%eax, %eax
	je	.LC2
	jmp	.LC3
.LC4:
	jmp	.LC2
.LC5:
	jmp	.LC3
.LC2:
	movl	8(%ebp), %eax
	testl	%eax, %eax
	jne	.LC1
.LC3:
 #    4
	movl	$1, %eax
	leave
	ret
 #    5
.LC1:
	movl	8(%ebp), %eax
	testl	%eax, %eax
	je	.LC6
	subl	$8, %esp
	movl	$1, (%esp)
	jmp	.LC7
.LC6:
	subl	$8, %esp
	movl	12(%ebp), %eax
	cmpl	$0, (%eax)
	setne	%al
	movzbl	%al, %eax
	movl	%eax, (%esp)
.LC7:
	movl	(%esp), %eax
	leave
	ret
 #    6
.LC0:
	leave
	ret
	.size	f, .-f
 #    7
