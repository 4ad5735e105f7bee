int ' x;
