/* A _Bool bit-field holds one bit; ++ and -- of one are refused. */
struct F { _Bool ok : 1; _Bool wide : 2; unsigned n : 3; };
int f(struct F *p)
{
    p->ok = 5;
    p->ok++;
    --p->ok;
    return p->ok + p->n++;
}
