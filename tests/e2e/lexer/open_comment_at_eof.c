/* never closed

