# Makes the manual page kovi(1) from the program's own usage texts (kovi --help and kovi --batch
# --help), so that it lists the options the program takes, compressed as manual pages are installed.
#
#   cmake -DPROGRAM=<kovi> -DVERSION=<x.y> -DOUTPUT=<kovi.1.gz> -P man_page.cmake
cmake_minimum_required(VERSION 3.25)

# A usage text as roff: as it is, in a block without filling, with roff's own characters escaped.
function(roff_block text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} ".nf\n${text}.fi\n" PARENT_SCOPE)
endfunction()

foreach(part IN ITEMS "window;--help" "batch;--batch;--help")
    list(POP_FRONT part name)
    execute_process(COMMAND ${PROGRAM} ${part} OUTPUT_VARIABLE usage ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR usage STREQUAL "")
        message(FATAL_ERROR "${PROGRAM} ${part} gave no usage (exit ${rc})")
    endif()
    roff_block("${usage}" ${name})
endforeach()

get_filename_component(page "${OUTPUT}" NAME_WLE)
set(text ".TH KOVI 1 \"\" \"Kovi ${VERSION}\" \"User Commands\"
.SH NAME
kovi \\- n-body gravity simulation shown as a stereo pair
.SH SYNOPSIS
.B kovi
[\\fIoptions\\fR] [\\fIFILE\\fR...]
.br
.B kovi \\-\\-batch
[\\fIINPUT\\fR] [\\fIoptions\\fR]
.SH DESCRIPTION
Kovi simulates bodies under their mutual Newtonian gravity in three dimensions and shows them as a
stereo pair. Without \\fB\\-\\-batch\\fR it opens the window program with the documents given; with
it, it runs a document without a window and writes pictures, frames, a report and documents.
The user's guide, README.md in /usr/share/doc/kovi (or share/doc/kovi beside the program's bin/),
describes every menu, dialog and option; the program shows it in its help menu.
.SH WINDOW PROGRAM
${window}.SH BATCH MODE
${batch}")
get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(WRITE "${dir}/${page}" "${text}")
execute_process(COMMAND gzip -9nf "${dir}/${page}" COMMAND_ERROR_IS_FATAL ANY)
