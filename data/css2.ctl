#TITLE Cascade Sheets Style 2
#T border-collapse
Whether table cells share their borders. Values: collapse | separate | inherit
#T border-spacing
Distance between the borders of separate cells. Values: <length> [<length>] | inherit
#T bottom
Offset of a positioned box from the bottom of its container. Values: <length> | <percentage> | auto | inherit
#T caption-side
Where a table caption goes. Values: top | bottom | left | right | inherit
#T clip
Visible part of an absolutely positioned box. Values: rect(top, right, bottom, left) | auto | inherit
#T content
Generated text for :before and :after. Values: <string> | url(...) | counter(...) | attr(...) | open-quote | close-quote
#T counter-increment
Counters to raise at this element. Values: <identifier> [<integer>] | none | inherit
#T counter-reset
Counters to set back at this element. Values: <identifier> [<integer>] | none | inherit
#T cursor
Mouse pointer over the element. Values: auto | default | pointer | crosshair | move | text | wait | help | url(...)
#T direction
Writing direction of the text. Values: ltr | rtl | inherit
#T empty-cells
Whether borders and backgrounds of empty cells are drawn. Values: show | hide | inherit
#T left
Offset of a positioned box from the left of its container. Values: <length> | <percentage> | auto | inherit
#T max-height
Largest height the box may take. Values: <length> | <percentage> | none | inherit
#T max-width
Largest width the box may take. Values: <length> | <percentage> | none | inherit
#T min-height
Smallest height the box may take. Values: <length> | <percentage> | inherit
#T min-width
Smallest width the box may take. Values: <length> | <percentage> | inherit
#T outline
Line drawn around the box without taking room. Values: <color> <style> <width> | inherit
#T overflow
What happens to content too big for the box. Values: visible | hidden | scroll | auto | inherit
#T page-break-after
Page break after the element when printed. Values: auto | always | avoid | left | right | inherit
#T page-break-before
Page break before the element when printed. Values: auto | always | avoid | left | right | inherit
#T position
How the box is placed. Values: static | relative | absolute | fixed | inherit
#T quotes
Quotation marks used by open-quote and close-quote. Values: <string> <string> ... | none | inherit
#T right
Offset of a positioned box from the right of its container. Values: <length> | <percentage> | auto | inherit
#T table-layout
How column widths of a table are worked out. Values: auto | fixed | inherit
#T top
Offset of a positioned box from the top of its container. Values: <length> | <percentage> | auto | inherit
#T visibility
Whether the box is drawn; a hidden box still takes its room. Values: visible | hidden | collapse | inherit
#T z-index
Stacking order of positioned boxes. Values: auto | <integer> | inherit
#T unicode-bidi
