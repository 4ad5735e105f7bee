/* A declaration broken over lines; a[1] gets no value and is zero, and b follows. */
int a[2]
=
{
1
}, b
;
