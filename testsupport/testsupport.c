/* placeholder */
int testsupport_placeholder;
