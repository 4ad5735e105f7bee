/* A name and a semicolon at file scope, with no type. */
x;
