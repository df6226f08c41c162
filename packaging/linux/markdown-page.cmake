# One Markdown page of the project as a self-contained HTML page for the package's documentation
# folder: the links between pages point at their HTML, the licence at the package's copyright
# file, and the pictures stay where they are. Tables are GitHub's extension of Markdown.
#
#     cmake -DCMARK=cmark-gfm -DINPUT=README.md -DOUTPUT=README.html -P markdown-page.cmake
execute_process(COMMAND ${CMARK} --to html -e table ${INPUT}
  OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmark could not read ${INPUT}")
endif()
string(REGEX REPLACE "href=\"([^\":]*)\\.md([^\"]*)\"" "href=\"\\1.html\\2\"" body "${body}")
string(REPLACE "href=\"LICENSE\"" "href=\"copyright\"" body "${body}")
string(REGEX MATCH "<h1>[^<]*</h1>" heading "${body}")
string(REGEX REPLACE "</?h1>" "" title "${heading}")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<style>
body { font-family: sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }
pre, code { font-family: monospace; background: #f4f4f4; }
pre { padding: 0.5em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; }
img { max-width: 100%; }
@media print { body { max-width: none; } pre { white-space: pre-wrap; } h2 { page-break-before: auto; } }
</style>
</head>
<body>
${body}</body>
</html>
")
