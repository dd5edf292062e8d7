// Run it in a directory that has lang/ in it.
int useKorrin();

int main() { return useKorrin(); }
