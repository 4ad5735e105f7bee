				# b_global_decl (a, alignment = 4, size = 16)
.globl a
	.data
	.align	4
	.type	a, @object
	.size	a, 16
a:
	.zero	16
 #    2
 #    3
				# b_func_prologue (step)
	.text
.global step
	.type	step, @function
step:
	pushl	%ebp
	movl	%esp, %ebp
				# b_store_formal_param (signed int)
				# b_store_formal_param (signed char)
				# b_store_formal_param (double)
	movl	16(%ebp), %eax
	movl	20(%ebp), %edx
	subl	$8, %esp
	movl	%eax, (%esp)
	movl	%edx, 4(%esp)
				# b_store_formal_param (pointer)
 #    4
				# b_push_ext_addr (a)
	subl	$8, %esp
	movl	$a, (%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_inc_dec (signed int, POS-INC)
	movl	(%esp), %edx
	movl	(%edx), %eax
	movl	%eax, (%esp)
	addl	$1, %eax
	movl	%eax, (%edx)
				# b_ptr_arith_op ( + , signed int, size = 4)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	imull	$4, %edx, %edx
	addl	%edx, %eax
	movl	%eax, (%esp)
				# b_duplicate (pointer)
	movl	(%esp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_loc_addr (offset = 12)
	leal	12(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed char)
	movl	(%esp), %eax
	movsbl	(%eax), %edx
	movb	%dl, (%esp)
				# b_convert (signed char -> signed int)
	movzbl	(%esp), %eax
	movsbl	%al, %eax
	movl	%eax, (%esp)
				# b_arith_rel_op ( + , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	addl	%ecx, %eax
	movl	%eax, (%esp)
				# b_assign (signed int)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    5
				# b_push_loc_addr (offset = 12)
	leal	12(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_duplicate (pointer)
	movl	(%esp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed char)
	movl	(%esp), %eax
	movsbl	(%eax), %edx
	movb	%dl, (%esp)
				# b_convert (signed char -> signed int)
	movzbl	(%esp), %eax
	movsbl	%al, %eax
	movl	%eax, (%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_arith_rel_op ( << , signed int)
	movl	(%esp), %ecx
	addl	$8, %esp
	movl	(%esp), %eax
	sall	%cl, %eax
	movl	%eax, (%esp)
				# b_convert (signed int -> signed char)
				# b_assign (signed char)
	movzbl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movb	%dl, (%eax)
	movb	%dl, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    6
				# b_push_loc_addr (offset = -8)
	leal	-8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_duplicate (pointer)
	movl	(%esp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (double)
	movl	(%esp), %eax
	fldl	(%eax)
	fstpl	(%esp)
				# b_push_loc_addr (offset = 8)
	leal	8(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (signed int)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_convert (signed int -> double)
	fildl	(%esp)
	fstpl	(%esp)
				# b_arith_rel_op ( / , double)
	fldl	8(%esp)
	fldl	(%esp)
	addl	$8, %esp
	fdivrp	%st, %st(1)
	fstpl	(%esp)
				# b_assign (double)
	fldl	(%esp)
	addl	$8, %esp
	movl	(%esp), %eax
	fstl	(%eax)
	fstpl	(%esp)
				# b_pop ()
	addl	$8, %esp
 #    7
				# b_push_loc_addr (offset = 24)
	leal	24(%ebp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_duplicate (pointer)
	movl	(%esp), %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_deref (pointer)
	movl	(%esp), %eax
	movl	(%eax), %edx
	movl	%edx, (%esp)
				# b_push_const_int (2)
	movl	$2, %eax
	subl	$8, %esp
	movl	%eax, (%esp)
				# b_ptr_arith_op ( - , signed int, size = 4)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	imull	$4, %edx, %edx
	negl	%edx
	addl	%edx, %eax
	movl	%eax, (%esp)
				# b_assign (pointer)
	movl	(%esp), %edx
	addl	$8, %esp
	movl	(%esp), %eax
	movl	%edx, (%eax)
	movl	%edx, (%esp)
				# b_pop ()
	addl	$8, %esp
 #    8
.LC0:
				# b_func_epilogue (step)
	leave
	ret
	.size	step, .-step
 #    9
