/* The generated parser that Korrin is measured against, with the rules of lang/json.grm.
 *
 * It keeps the source, and every token with its position in a list. Tokens and reductions are heap nodes no larger
 * than they need to be, and nothing is freed. */

%code requires {
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

struct Leaf {
    int symbol;
    unsigned start, end, line;
};

struct Branch {
    int rule;
    int count;
    void* children[];
};

extern std::vector<Leaf*> tokens;
void startLexing(char* text, std::size_t size);
int yylex();
}

%code {
std::vector<Leaf*> tokens;
static std::size_t reductions;

static void yyerror(const char* message) { std::fprintf(stderr, "%s\n", message); }

static Branch* branch(int rule, std::initializer_list<void*> children) {
    auto* node = static_cast<Branch*>(std::malloc(sizeof(Branch) + children.size() * sizeof(void*)));
    *node = {rule, 0};
    for (void* child : children) node->children[node->count++] = child;
    ++reductions;
    return node;
}
}

%define api.value.type {void*}
%token STRING NUMBER TRUE FALSE NIL WHITESPACE

%%

value:
    object                { $$ = branch(0, {$1}); }
  | array                 { $$ = branch(1, {$1}); }
  | STRING                { $$ = branch(2, {$1}); }
  | NUMBER                { $$ = branch(3, {$1}); }
  | TRUE                  { $$ = branch(4, {$1}); }
  | FALSE                 { $$ = branch(5, {$1}); }
  | NIL                   { $$ = branch(6, {$1}); }
object:
    '{' '}'               { $$ = branch(7, {$1, $2}); }
  | '{' members '}'       { $$ = branch(8, {$1, $2, $3}); }
members:
    member                { $$ = branch(9, {$1}); }
  | members ',' member    { $$ = branch(10, {$1, $2, $3}); }
member:
    STRING ':' value      { $$ = branch(11, {$1, $2, $3}); }
array:
    '[' ']'               { $$ = branch(12, {$1, $2}); }
  | '[' elements ']'      { $$ = branch(13, {$1, $2, $3}); }
elements:
    value                 { $$ = branch(14, {$1}); }
  | elements ',' value    { $$ = branch(15, {$1, $2, $3}); }

%%

int main(int argc, char** argv) {
    std::FILE* file = argc == 2 ? std::fopen(argv[1], "rb") : nullptr;
    if (!file) return 1;
    std::fseek(file, 0, SEEK_END);
    const std::size_t size = std::ftell(file);
    std::rewind(file);
    auto* text = static_cast<char*>(std::calloc(size + 2, 1));  // flex wants two NULs at the end.
    if (std::fread(text, 1, size, file) != size) return 1;

    startLexing(text, size);
    if (yyparse() != 0) return 1;
    std::printf("%zu tokens, %zu reductions\n", tokens.size(), reductions);
}
