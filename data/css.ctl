#TITLE Cascade Sheets Style 1
#T background
Shorthand for the background properties. Values: colour, image, repeat, attachment, position
#T background-attachment
Whether a background image scrolls with the content. Values: scroll | fixed
#T background-color
Colour painted behind content and padding. Values: <color> | transparent
#T background-image
Picture painted behind content and padding. Values: url(...) | none
#T background-position
Where the background image starts. Values: <percentage> | <length> | top | center | bottom | left | right
#T background-repeat
How the background image tiles. Values: repeat | repeat-x | repeat-y | no-repeat
#T border
Shorthand for the width, style and colour of all four borders. Values: <width> <style> <color>
#T border-color
Colour of the borders. Values: one to four <color> values
#T border-style
Line drawn for the borders. Values: none | dotted | dashed | solid | double | groove | ridge | inset | outset
#T border-width
Thickness of the borders. Values: thin | medium | thick | <length>
#T clear
Sides on which no floating element may stand beside this one. Values: none | left | right | both
#T color
Colour of the text. Values: <color>
#T display
How the element takes part in layout. Values: block | inline | list-item | none
#T float
Moves the element to one side and lets text flow around it. Values: left | right | none
#T font
Shorthand for style, variant, weight, size, line height and family. Values: [style variant weight] size[/line-height] family
#T font-family
Typefaces to try, in order of preference. Values: <family-name> | serif | sans-serif | cursive | fantasy | monospace
#T font-size
Size of the text. Values: xx-small ... xx-large | larger | smaller | <length> | <percentage>
#T font-style
Slant of the text. Values: normal | italic | oblique
#T font-variant
Small capitals or not. Values: normal | small-caps
#T font-weight
Darkness of the text. Values: normal | bold | bolder | lighter | 100 ... 900
#T height
Height of the element's box. Values: <length> | auto
#T letter-spacing
Extra room between characters. Values: normal | <length>
#T line-height
Distance between the baselines of lines. Values: normal | <number> | <length> | <percentage>
#T list-style-type
Marker drawn before list items. Values: disc | circle | square | decimal | lower-roman | upper-roman | lower-alpha | upper-alpha | none
#T margin
Room outside the border, one to four sides. Values: <length> | <percentage> | auto
#T padding
Room between the content and the border, one to four sides. Values: <length> | <percentage>
#T text-align
Horizontal alignment of the lines. Values: left | right | center | justify
#T text-decoration
Lines drawn with the text. Values: none | underline | overline | line-through | blink
#T text-indent
Indent of the first line. Values: <length> | <percentage>
#T text-transform
Changes the letter case of the text. Values: capitalize | uppercase | lowercase | none
#T vertical-align
Vertical position of an inline element. Values: baseline | sub | super | top | text-top | middle | bottom | text-bottom | <percentage>
#T white-space
How blanks and line breaks in the source are kept. Values: normal | pre | nowrap
#T width
Width of the element's box. Values: <length> | <percentage> | auto
#T word-spacing
