int puts();
main()
{
    puts("\x");
    puts("ok\x41");
    puts("\u0041");
    puts("\u00e");
    puts("\U0000d800");
    puts("\u00e9 \u0024");
}
