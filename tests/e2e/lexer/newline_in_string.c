
"a
\tb
c" x
