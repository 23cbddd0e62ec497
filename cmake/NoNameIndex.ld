/* Added to the default layout (INSERT): drops GCC's name indexes of split debug information,
   which no tool here reads. */
SECTIONS {
  /DISCARD/ : { *(.debug_gnu_pubnames) *(.debug_gnu_pubtypes) }
}
INSERT AFTER .text;
