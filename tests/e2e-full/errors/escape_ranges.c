/* In range: no warning. */
char fits[] = { '\xff', '\377', '\x00ff' };
char *text = "\xff\377\x0041";
long wide[] = { L'\xffffffff', L'\x0000000041', L'\777' };
long *wtext = L"\xffffffff\x00000000ff";
/* Out of range: warned, the low bits kept. */
char hex = '\x100';
char oct = '\400';
char *htext = "ab\x1234";
char *otext = "\777";
long whex = L'\x100000000';
long *wstext = L"\x123456789";
