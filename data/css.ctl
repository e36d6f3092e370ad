#TITLE Cascade Sheets Style 1
#T background
Sets all background properties at once. Values: color || image || repeat || attachment || position
#T background-attachment
Whether the background image scrolls with the content or stays put. Values: scroll | fixed
#T background-color
Colour painted behind the content and padding. Values: <color> | transparent
#T background-image
Picture painted behind the content and padding. Values: url(...) | none
#T background-position
Where the background image starts. Values: [<percentage> | <length>]{1,2} | [top | center | bottom] || [left | center | right]
#T background-repeat
How the background image tiles. Values: repeat | repeat-x | repeat-y | no-repeat
#T border
Width, style and colour of all four borders at once. Values: width || style || color
#T border-bottom
Width, style and colour of the bottom border at once. Values: width || style || color
#T border-bottom-width
Thickness of the bottom border. Values: thin | medium | thick | <length>
#T border-color
Colour of the borders, one to four sides. Values: <color>{1,4}
#T border-left
Width, style and colour of the left border at once. Values: width || style || color
#T border-left-width
Thickness of the left border. Values: thin | medium | thick | <length>
#T border-right
Width, style and colour of the right border at once. Values: width || style || color
#T border-right-width
Thickness of the right border. Values: thin | medium | thick | <length>
#T border-style
Line drawn for the borders, one to four sides. Values: [none | dotted | dashed | solid | double | groove | ridge | inset | outset]{1,4}
#T border-top
Width, style and colour of the top border at once. Values: width || style || color
#T border-top-width
Thickness of the top border. Values: thin | medium | thick | <length>
#T border-width
Thickness of the borders, one to four sides. Values: [thin | medium | thick | <length>]{1,4}
#T clear
Sides on which no floating box may stand beside this one. Values: none | left | right | both
#T color
Colour of the text. Values: <color>
#T display
How the element takes part in the layout. Values: block | inline | list-item | none
#T float
Moves the box to one side and lets the text flow around it. Values: left | right | none
#T font
Style, variant, weight, size, line height and family at once. Values: [style || variant || weight]? size [/ line-height]? family
#T font-family
Typefaces to try, in order of preference. Values: [<family-name> | serif | sans-serif | cursive | fantasy | monospace], ...
#T font-size
Size of the letters. Values: xx-small | x-small | small | medium | large | x-large | xx-large | larger | smaller | <length> | <percentage>
#T font-style
Upright or slanted letters. Values: normal | italic | oblique
#T font-variant
Small capitals or ordinary lower case. Values: normal | small-caps
#T font-weight
How dark the letters are. Values: normal | bold | bolder | lighter | 100 | 200 | ... | 900
#T height
Height of the box. Values: <length> | auto
#T letter-spacing
Extra room between the characters. Values: normal | <length>
#T line-height
Distance between the baselines of lines. Values: normal | <number> | <length> | <percentage>
#T list-style
Marker type, position and image of list items at once. Values: type || position || image
#T list-style-image
Picture used as the list item marker. Values: url(...) | none
#T list-style-position
Whether the marker stands inside or outside the item box. Values: inside | outside
#T list-style-type
Marker drawn before list items. Values: disc | circle | square | decimal | lower-roman | upper-roman | lower-alpha | upper-alpha | none
#T margin
Room outside the border, one to four sides. Values: [<length> | <percentage> | auto]{1,4}
#T margin-bottom
Room outside the bottom border. Values: <length> | <percentage> | auto
#T margin-left
Room outside the left border. Values: <length> | <percentage> | auto
#T margin-right
Room outside the right border. Values: <length> | <percentage> | auto
#T margin-top
Room outside the top border. Values: <length> | <percentage> | auto
#T padding
Room between the content and the border, one to four sides. Values: [<length> | <percentage>]{1,4}
#T padding-bottom
Room between the content and the bottom border. Values: <length> | <percentage>
#T padding-left
Room between the content and the left border. Values: <length> | <percentage>
#T padding-right
Room between the content and the right border. Values: <length> | <percentage>
#T padding-top
Room between the content and the top border. Values: <length> | <percentage>
#T text-align
How the lines of a block line up. Values: left | right | center | justify
#T text-decoration
Lines drawn with the text. Values: none | [underline || overline || line-through || blink]
#T text-indent
Indent of the first line of a block. Values: <length> | <percentage>
#T text-transform
Changes the letter case of the text. Values: capitalize | uppercase | lowercase | none
#T vertical-align
Vertical position of an inline box on its line. Values: baseline | sub | super | top | text-top | middle | bottom | text-bottom | <percentage>
#T white-space
Whether blanks and line breaks of the source are kept. Values: normal | pre | nowrap
#T width
Width of the box. Values: <length> | <percentage> | auto
#T word-spacing
Extra room between words. Values: normal | <length>
