# Instruction forms and directives for the built-in assembler, checked
# against the GNU assembler's object of the same text.
	.file	"forms.c"
	.text
.globl	forms
	.type	forms, @function
forms:
	addl	$1, %eax
	addl	$-129, %eax
	addl	$4294967295, %ecx
	addl	$65536, %edx
	addl	%ecx, %eax
	addl	(%esp), %ebx
	addl	%esi, 8(%ebp)
	addl	$7, -4(%ebp)
	addl	$data, %eax
	addl	$data+4, %edi
	addb	$1, %al
	addb	$200, %cl
	addb	%dl, (%eax)
	addw	$1, %ax
	addw	$1000, %ax
	addw	$1000, %si
	addw	%dx, %cx
	orl	$1, %eax
	orl	$-129, %eax
	orl	$4294967295, %ecx
	orl	$65536, %edx
	orl	%ecx, %eax
	orl	(%esp), %ebx
	orl	%esi, 8(%ebp)
	orl	$7, -4(%ebp)
	orl	$data, %eax
	orl	$data+4, %edi
	orb	$1, %al
	orb	$200, %cl
	orb	%dl, (%eax)
	orw	$1, %ax
	orw	$1000, %ax
	orw	$1000, %si
	orw	%dx, %cx
	adcl	$1, %eax
	adcl	$-129, %eax
	adcl	$4294967295, %ecx
	adcl	$65536, %edx
	adcl	%ecx, %eax
	adcl	(%esp), %ebx
	adcl	%esi, 8(%ebp)
	adcl	$7, -4(%ebp)
	adcl	$data, %eax
	adcl	$data+4, %edi
	adcb	$1, %al
	adcb	$200, %cl
	adcb	%dl, (%eax)
	adcw	$1, %ax
	adcw	$1000, %ax
	adcw	$1000, %si
	adcw	%dx, %cx
	sbbl	$1, %eax
	sbbl	$-129, %eax
	sbbl	$4294967295, %ecx
	sbbl	$65536, %edx
	sbbl	%ecx, %eax
	sbbl	(%esp), %ebx
	sbbl	%esi, 8(%ebp)
	sbbl	$7, -4(%ebp)
	sbbl	$data, %eax
	sbbl	$data+4, %edi
	sbbb	$1, %al
	sbbb	$200, %cl
	sbbb	%dl, (%eax)
	sbbw	$1, %ax
	sbbw	$1000, %ax
	sbbw	$1000, %si
	sbbw	%dx, %cx
	andl	$1, %eax
	andl	$-129, %eax
	andl	$4294967295, %ecx
	andl	$65536, %edx
	andl	%ecx, %eax
	andl	(%esp), %ebx
	andl	%esi, 8(%ebp)
	andl	$7, -4(%ebp)
	andl	$data, %eax
	andl	$data+4, %edi
	andb	$1, %al
	andb	$200, %cl
	andb	%dl, (%eax)
	andw	$1, %ax
	andw	$1000, %ax
	andw	$1000, %si
	andw	%dx, %cx
	subl	$1, %eax
	subl	$-129, %eax
	subl	$4294967295, %ecx
	subl	$65536, %edx
	subl	%ecx, %eax
	subl	(%esp), %ebx
	subl	%esi, 8(%ebp)
	subl	$7, -4(%ebp)
	subl	$data, %eax
	subl	$data+4, %edi
	subb	$1, %al
	subb	$200, %cl
	subb	%dl, (%eax)
	subw	$1, %ax
	subw	$1000, %ax
	subw	$1000, %si
	subw	%dx, %cx
	xorl	$1, %eax
	xorl	$-129, %eax
	xorl	$4294967295, %ecx
	xorl	$65536, %edx
	xorl	%ecx, %eax
	xorl	(%esp), %ebx
	xorl	%esi, 8(%ebp)
	xorl	$7, -4(%ebp)
	xorl	$data, %eax
	xorl	$data+4, %edi
	xorb	$1, %al
	xorb	$200, %cl
	xorb	%dl, (%eax)
	xorw	$1, %ax
	xorw	$1000, %ax
	xorw	$1000, %si
	xorw	%dx, %cx
	cmpl	$1, %eax
	cmpl	$-129, %eax
	cmpl	$4294967295, %ecx
	cmpl	$65536, %edx
	cmpl	%ecx, %eax
	cmpl	(%esp), %ebx
	cmpl	%esi, 8(%ebp)
	cmpl	$7, -4(%ebp)
	cmpl	$data, %eax
	cmpl	$data+4, %edi
	cmpb	$1, %al
	cmpb	$200, %cl
	cmpb	%dl, (%eax)
	cmpw	$1, %ax
	cmpw	$1000, %ax
	cmpw	$1000, %si
	cmpw	%dx, %cx
	roll	%eax
	roll	$1, %ecx
	roll	$5, %edx
	roll	%cl, %eax
	rolb	$3, (%esp)
	rolw	%cl, %dx
	rorl	%eax
	rorl	$1, %ecx
	rorl	$5, %edx
	rorl	%cl, %eax
	rorb	$3, (%esp)
	rorw	%cl, %dx
	rcll	%eax
	rcll	$1, %ecx
	rcll	$5, %edx
	rcll	%cl, %eax
	rclb	$3, (%esp)
	rclw	%cl, %dx
	rcrl	%eax
	rcrl	$1, %ecx
	rcrl	$5, %edx
	rcrl	%cl, %eax
	rcrb	$3, (%esp)
	rcrw	%cl, %dx
	shll	%eax
	shll	$1, %ecx
	shll	$5, %edx
	shll	%cl, %eax
	shlb	$3, (%esp)
	shlw	%cl, %dx
	sall	%eax
	sall	$1, %ecx
	sall	$5, %edx
	sall	%cl, %eax
	salb	$3, (%esp)
	salw	%cl, %dx
	shrl	%eax
	shrl	$1, %ecx
	shrl	$5, %edx
	shrl	%cl, %eax
	shrb	$3, (%esp)
	shrw	%cl, %dx
	sarl	%eax
	sarl	$1, %ecx
	sarl	$5, %edx
	sarl	%cl, %eax
	sarb	$3, (%esp)
	sarw	%cl, %dx
	notl	%ecx
	notl	4(%esp)
	notb	%bl
	notw	%cx
	negl	%ecx
	negl	4(%esp)
	negb	%bl
	negw	%cx
	mull	%ecx
	mull	4(%esp)
	mulb	%bl
	mulw	%cx
	divl	%ecx
	divl	4(%esp)
	divb	%bl
	divw	%cx
	idivl	%ecx
	idivl	4(%esp)
	idivb	%bl
	idivw	%cx
	imull	%ecx
	imull	4(%esp)
	imulb	%bl
	imulw	%cx
	imull	%ecx, %eax
	imull	8(%ebp), %edx
	imull	$4, %eax
	imull	$400, %eax, %ecx
	imull	$-3, (%esp), %edx
	imulw	%cx, %ax
	incl	%eax
	decl	%edi
	incl	(%eax)
	decb	%dh
	incw	%si
	movl	%eax, %edx
	movl	(%esp), %eax
	movl	0(%esp), %ecx
	movl	0(%ebp), %ecx
	movl	(%ebp), %ecx
	movl	-128(%ebp), %ecx
	movl	127(%ebp), %ecx
	movl	128(%ebp), %ecx
	movl	-129(%esp), %ecx
	movl	data, %eax
	movl	%eax, data+8
	movb	data, %al
	movw	%ax, data+2
	movl	data, %edx
	movl	4(,%eax,4), %edx
	movl	(%eax,%ecx), %edx
	movl	data(,%eax,8), %edx
	movl	(%esp,%eax,2), %edx
	movl	-200(%ebp,%ecx,1), %edx
	movl	(%eax,%ebp), %edx
	movl	(%ebp,%eax), %edx
	movl	$0, %edx
	movl	$data, %eax
	movl	$0, data
	movb	$0, data
	movb	$12, %ah
	movw	$-1, (%eax)
	movb	%dl, (%esp)
	movw	%dx, 4(%esp)
	movzbl	%al, %eax
	movzbl	(%esp), %edx
	movzwl	6(%esp), %eax
	movsbl	(%eax), %edx
	movswl	%ax, %eax
	movzbw	%al, %ax
	movsbw	(%eax), %ax
	leal	-8(%ebp), %eax
	leal	data(%eax), %eax
	leal	(%eax,%edx,4), %ecx
	testl	%eax, %eax
	testl	$5, %eax
	testl	$5, %ecx
	testb	$5, %al
	testb	$64, %ah
	testl	%edx, (%esp)
	xchgl	%eax, %edx
	xchgl	%edx, %eax
	xchgl	%ecx, %edx
	xchgl	%ecx, (%esp)
	pushl	%ebp
	pushl	$5
	pushl	$500
	pushl	$data
	pushl	data
	pushl	8(%ebp)
	popl	%edi
	popl	data
	shldl	$3, %eax, %edx
	shldl	%cl, %eax, %edx
	shrdl	$31, %edx, %eax
	shrdl	%eax, %edx
	shrdl	%cl, %edx, (%esp)
	sete	%al
	setne	%dl
	setnp	(%esp)
	setb	%al
	seta	%al
	setge	%al
	cmovel	%eax, %edx
	cmovgl	(%esp), %ecx
	bswap	%eax
	call	forms
	call	local_function
	call	external_function
	call	*%eax
	call	*data
	call	*4(%esp)
	jmp	*%eax
	jmp	*(%eax)
	ret	$4
	cld
	rep movsb
	rep movsl
	rep; stosb
	movsb
	stosl
	cltd
	cwtl
	sahf
	leave
	nop
	fldl	(%esp)
	flds	8(%esp)
	fldt	data
	fstl	(%eax)
	fsts	(%esp)
	fstpl	(%esp)
	fstps	(%edx)
	fstpt	(%esp)
	fildl	(%esp)
	filds	(%esp)
	fildll	(%esp)
	fildq	(%esp)
	fistl	(%esp)
	fists	(%esp)
	fistpl	8(%esp)
	fistps	(%esp)
	fistpll	8(%esp)
	fistpq	(%esp)
	fisttpl	(%esp)
	fnstcw	6(%esp)
	fldcw	6(%esp)
	fnstsw	%ax
	fnstsw	data
	fstsw	%ax
	fnstsw
	fld	%st(3)
	fst	%st(3)
	fstp	%st(3)
	fstp	%st
	fxch	%st(1)
	fxch
	fucom	%st(2)
	fucomp
	fucompp
	fucomi	%st(1), %st
	fucomip	%st(1), %st
	fcomi	%st(2), %st
	fcomip	%st(1), %st
	fcom	%st(1)
	fcomp
	fcompp
	fcoml	(%esp)
	fcomps	(%esp)
	ftst
	fldz
	fld1
	fchs
	fabs
	fsqrt
	frndint
	fadd	%st(2), %st
	fadd	%st, %st(2)
	faddp	%st, %st(1)
	faddp
	faddl	(%esp)
	fadds	4(%eax)
	fiaddl	(%esp)
	fiadds	(%esp)
	fmul	%st(2), %st
	fmul	%st, %st(2)
	fmulp	%st, %st(1)
	fmulp
	fmull	(%esp)
	fmuls	4(%eax)
	fimull	(%esp)
	fimuls	(%esp)
	fsub	%st(2), %st
	fsub	%st, %st(2)
	fsubp	%st, %st(1)
	fsubp
	fsubl	(%esp)
	fsubs	4(%eax)
	fisubl	(%esp)
	fisubs	(%esp)
	fsubr	%st(2), %st
	fsubr	%st, %st(2)
	fsubrp	%st, %st(1)
	fsubrp
	fsubrl	(%esp)
	fsubrs	4(%eax)
	fisubrl	(%esp)
	fisubrs	(%esp)
	fdiv	%st(2), %st
	fdiv	%st, %st(2)
	fdivp	%st, %st(1)
	fdivp
	fdivl	(%esp)
	fdivs	4(%eax)
	fidivl	(%esp)
	fidivs	(%esp)
	fdivr	%st(2), %st
	fdivr	%st, %st(2)
	fdivrp	%st, %st(1)
	fdivrp
	fdivrl	(%esp)
	fdivrs	4(%eax)
	fidivrl	(%esp)
	fidivrs	(%esp)
	jmp	.Lfar
	je	.Lfar
	jne	external_function
	jmp	external_function
	jmp	forms
	jl	.Lnear
	jmp	.
.Lnear:
# Jumps at the edges of the short form.
	jmp	.Ledge127
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
.Ledge127:
	jmp	.Ledge128
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
.Ledge128:
.Lback128:
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	jmp	.Lback128
.Lback129:
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	jne	.Lback129
# A short jump pushed out of reach by the growth of the jump it spans.
	jmp	.Lchain2
	je	.Lchain1
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
.Lchain2:
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
.Lchain1:
.Lfar:
	movl	$.Lnear, %eax
	movl	$.Lstr, %eax
	fldl	.Ldouble
local_function:
	ret
	.size	forms, .-forms
	.data
	.align	4
	.type	data, @object
	.size	data, 32
data:
	.long	1, -1, 4294967295, data, data+8, .Lstr, forms, external_data
	.byte	1, -1, 255
	.value	-1
	.short	65535
	.word	2
	.int	3
	.quad	-2, 81985529216486895
	.zero	3
	.skip	2, 7
	.space	1
	.p2align	3
	.balign	16, 0
	.local	private_common
	.comm	private_common, 12, 4
	.comm	shared_common, 40, 8
	.lcomm	private_block, 5
	.section	.rodata
	.align	8
.Ldouble:
	.long	0, 1072693248
.Lstr:
	.string	"a\?\x41\101\e\z\0\0018\400\"#;"
	.ascii	"no end", "two"
	.asciz	"end"
	.section	.rodata.str1.1,"aMS",@progbits,1
	.string	"merged"
	.section	.data.rel,"aw"
	.long	.Lstr
	.bss
	.align	16
block:
	.zero	64
	.section	own_code,"ax"
own_function:
	ret
	.section	.init_array,"aw"
	.align	4
	.long	own_function
	.section	.fini_array
	.long	own_function
	.section	.init_array.00100,"aw",@init_array
	.long	own_function
.weak weak_defined, weak_undefined
.globl weak_defined
weak_defined:
	.long	weak_undefined
.hidden hidden_one
.protected own_function
.internal block
.globl hidden_one, other_name
hidden_one:
.set other_name, own_function
.equ local_name, block
	.long	other_name, local_name
	.section	.note.GNU-stack,"",@progbits
	.ident	"forms 1.0"
